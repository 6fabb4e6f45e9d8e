# Service orders of a period, one row per order of Rela4_Rela; POSICAO holds the report heading.
caption "Relatório de O.S. por Período"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=20
field EMPE x=0 y=0 w=130 h=5 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
field POSICAO x=0 y=5 w=190 h=6 size=11 bold align=center
field DI x=60 y=11 w=25 h=4 align=right
text "a" x=86 y=11 w=5 h=4 align=center
field DF x=92 y=11 w=25 h=4
text "NÚMERO" x=0 y=15 w=16 h=4 bold
text "DATA" x=17 y=15 w=18 h=4 bold
text "HORA" x=36 y=15 w=14 h=4 bold
text "CLIENTE" x=51 y=15 w=55 h=4 bold
text "TIPO" x=107 y=15 w=30 h=4 bold
text "EQUIPAMENTO" x=138 y=15 w=24 h=4 bold
text "HORAS" x=163 y=15 w=10 h=4 bold align=right
text "TOTAL" x=174 y=15 w=16 h=4 bold align=right
line x=0 y=19.5 w=190 h=0 pen=0.3

detail height=5
field CODIGO x=0 y=0 w=16 h=5 title="Número"
field DATA x=17 y=0 w=18 h=5 title="Data"
field HORA x=36 y=0 w=14 h=5 title="Hora"
field CLIENTE x=51 y=0 w=55 h=5 title="Cliente"
field TIPO x=107 y=0 w=30 h=5 title="Tipo"
field EQUIPAMENTO x=138 y=0 w=24 h=5 title="Equipamento"
field T17 x=163 y=0 w=10 h=5 align=right title="Horas"
field T15 x=174 y=0 w=16 h=5 align=right title="Total"

reportFooter height=7
text "TOTAL DE O.S.:" x=0 y=1 w=30 h=5 bold
count x=31 y=1 w=20 h=5 bold
sum T15 x=150 y=1 w=40 h=5 align=right bold
