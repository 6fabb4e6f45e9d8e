# The day print of the cash book: one row per cash line of the day (Rela2cx_Rela2).
caption "Movimento do Caixa"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8
pageHeader height=20
field NOME x=0 y=0 w=130 h=6 size=11 bold
text "MOVIMENTO DO CAIXA - {A1}" x=0 y=7 w=130 h=5 bold
text "Impresso às {hora}   Página {page} de {pages}" x=120 y=0 w=70 h=4 align=right
text "Data" x=0 y=14 w=18 h=4 bold
text "Operação" x=18 y=14 w=16 h=4 bold
text "Forma" x=34 y=14 w=30 h=4 bold
text "Histórico" x=64 y=14 w=76 h=4 bold
text "Débito" x=140 y=14 w=25 h=4 bold align=right
text "Crédito" x=165 y=14 w=25 h=4 bold align=right
line x=0 y=19 w=190 h=0 pen=0.3
detail height=5
field A1 x=0 y=0 w=18 h=5 format=date
field A2 x=18 y=0 w=16 h=5
field A4 x=34 y=0 w=30 h=5
field A6 x=64 y=0 w=76 h=5
field DE x=140 y=0 w=25 h=5 format=money align=right title="Débito"
field CR x=165 y=0 w=25 h=5 format=money align=right title="Crédito"
reportFooter height=14
line x=0 y=1 w=190 h=0 pen=0.3
sum DE x=140 y=2 w=25 h=5 align=right bold
sum CR x=165 y=2 w=25 h=5 align=right bold
text "SALDO DO CAIXA:" x=100 y=8 w=40 h=5 bold
text "{SALDO}" x=140 y=8 w=50 h=5 align=right bold
