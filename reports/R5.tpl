# The cash book of a period: every line, the debits or the credits (Rela2_Rela2).
caption "Relatório do Caixa"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8
pageHeader height=20
text "CAIXA - RELATÓRIO DE {DI} A {DF}" x=0 y=0 w=140 h=6 size=11 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "Data" x=0 y=14 w=18 h=4 bold
text "Doc." x=18 y=14 w=16 h=4 bold
text "Tipo" x=34 y=14 w=24 h=4 bold
text "Histórico" x=58 y=14 w=78 h=4 bold
text "D/C" x=136 y=14 w=6 h=4 bold
text "Débito" x=142 y=14 w=24 h=4 bold align=right
text "Crédito" x=166 y=14 w=24 h=4 bold align=right
line x=0 y=19 w=190 h=0 pen=0.3
detail height=5
field A1 x=0 y=0 w=18 h=5 format=date
field A3 x=18 y=0 w=16 h=5
field A4 x=34 y=0 w=24 h=5
field A6 x=58 y=0 w=78 h=5
field L x=136 y=0 w=6 h=5
field DE x=142 y=0 w=24 h=5 format=money align=right title="Débito"
field CR x=166 y=0 w=24 h=5 format=money align=right title="Crédito"
reportFooter height=14
line x=0 y=1 w=190 h=0 pen=0.3
sum DE x=142 y=2 w=24 h=5 align=right bold
sum CR x=166 y=2 w=24 h=5 align=right bold
text "SALDO ATÉ {DF}: {SALDO}" x=90 y=8 w=100 h=5 align=right bold
