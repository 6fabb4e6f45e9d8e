# Settled bills of a period (Rela3_Rela3): due date, settlement, document, counterpart, amount and amount paid.
caption "Contas Quitadas por Centro de Custos"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8
pageHeader height=24
field RELA x=0 y=0 w=200 h=6 size=11 bold
text "PERÍODO: {DI} A {DF}   {TIPO}" x=0 y=7 w=200 h=5
text "Página {page} de {pages}  {date}" x=217 y=0 w=60 h=4 align=right
text "Venc." x=0 y=18 w=18 h=4 bold
text "Data" x=18 y=18 w=18 h=4 bold
text "Operação" x=36 y=18 w=18 h=4 bold
text "Nr.Doc." x=54 y=18 w=25 h=4 bold
text "Nome" x=79 y=18 w=60 h=4 bold
text "Histórico" x=139 y=18 w=68 h=4 bold
text "Valor" x=207 y=18 w=25 h=4 bold align=right
text "Pago" x=232 y=18 w=25 h=4 bold align=right
text "Doc." x=259 y=18 w=18 h=4 bold
line x=0 y=23 w=277 h=0 pen=0.3
detail height=5
field D3 x=0 y=0 w=18 h=5
field D2 x=18 y=0 w=18 h=5
field PG x=36 y=0 w=18 h=5
field D4 x=54 y=0 w=25 h=5
field D9 x=79 y=0 w=60 h=5
field D6 x=139 y=0 w=68 h=5
field D5 x=207 y=0 w=25 h=5 format=money align=right title="Valor"
field VP x=232 y=0 w=25 h=5 format=money align=right title="Pago"
field DVP x=259 y=0 w=18 h=5
reportFooter height=8
line x=0 y=1 w=277 h=0 pen=0.3
sum D5 x=207 y=2 w=25 h=5 format=money align=right bold
sum VP x=232 y=2 w=25 h=5 format=money align=right bold
