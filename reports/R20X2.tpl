# Service orders of a period grouped by TIPO, one row per order of Rela4_Rela; POSICAO holds the grouped value.
caption "Relatório de O.S. por Tipo"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=20
field EMPE x=0 y=0 w=130 h=5 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TIPO" x=0 y=5 w=190 h=6 size=11 bold align=center
field DI x=60 y=11 w=25 h=4 align=right
text "a" x=86 y=11 w=5 h=4 align=center
field DF x=92 y=11 w=25 h=4
text "NÚMERO" x=0 y=15 w=16 h=4 bold
text "DATA" x=17 y=15 w=18 h=4 bold
text "HORA" x=36 y=15 w=14 h=4 bold
text "CLIENTE" x=51 y=15 w=60 h=4 bold
text "TIPO" x=112 y=15 w=35 h=4 bold
text "EQUIPAMENTO" x=148 y=15 w=24 h=4 bold
text "TOTAL" x=174 y=15 w=16 h=4 bold align=right
line x=0 y=19.5 w=190 h=0 pen=0.3

groupHeader field=POSICAO height=7
field POSICAO x=0 y=1 w=190 h=5 bold

detail height=5
field CODIGO x=0 y=0 w=16 h=5 title="Número"
field DATA x=17 y=0 w=18 h=5 title="Data"
field HORA x=36 y=0 w=14 h=5 title="Hora"
field CLIENTE x=51 y=0 w=60 h=5 title="Cliente"
field TIPO x=112 y=0 w=35 h=5 title="Tipo"
field EQUIPAMENTO x=148 y=0 w=24 h=5 title="Equipamento"
field T15 x=174 y=0 w=16 h=5 align=right title="Total"

groupFooter field=POSICAO height=7
count x=0 y=1 w=30 h=5 bold
sum T15 x=150 y=1 w=40 h=5 align=right bold
