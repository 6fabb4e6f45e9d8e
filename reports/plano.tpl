# The cash book of a period grouped by cost centre (Rela2_Rela2, rows by L).
caption "Caixa Agrupado por Centro de Custos"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8
pageHeader height=12
text "CAIXA - AGRUPADO POR CENTRO DE CUSTOS - {DI} A {DF}" x=0 y=0 w=140 h=6 size=11 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
line x=0 y=10 w=190 h=0 pen=0.3
groupHeader field=L height=7
text "CENTRO DE CUSTOS: {L}" x=0 y=1 w=190 h=5 bold
detail height=5
field A1 x=0 y=0 w=18 h=5 format=date
field A2 x=18 y=0 w=16 h=5
field A3 x=34 y=0 w=16 h=5
field A6 x=50 y=0 w=92 h=5
field DE x=142 y=0 w=24 h=5 format=money align=right title="Débito"
field CR x=166 y=0 w=24 h=5 format=money align=right title="Crédito"
groupFooter field=L height=7
sum DE x=142 y=1 w=24 h=5 align=right bold
sum CR x=166 y=1 w=24 h=5 align=right bold
reportFooter height=8
text "SALDO ATÉ {DF}: {SALDO}" x=90 y=2 w=100 h=5 align=right bold
