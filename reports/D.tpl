# Duplicatas due in a period (DP_DP); DI and DF the period.
caption "Relação de Duplicatas"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "RELAÇÃO DE DUPLICATAS - VENCIMENTO DE {@DI} A {@DF}" x=0 y=0 w=190 h=6 size=12 bold align=center
text "VENCIMENTO" x=0 y=9 w=22 h=5 bold
text "NÚMERO" x=23 y=9 w=18 h=5 bold
text "FATURA" x=42 y=9 w=20 h=5 bold
text "SACADO" x=63 y=9 w=100 h=5 bold
text "VALOR" x=164 y=9 w=26 h=5 bold align=right
line x=0 y=15 w=190 h=0 pen=0.3

detail height=5
field A5 x=0 y=0 w=22 h=5 format=date title="Vencimento"
field CODIGO x=23 y=0 w=18 h=5 title="Número"
field A3 x=42 y=0 w=20 h=5 title="Fatura"
field A9 x=63 y=0 w=100 h=5 title="Sacado"
field A4 x=164 y=0 w=26 h=5 format=money align=right title="Valor"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL:" x=120 y=2 w=40 h=5 bold
sum A4 x=164 y=2 w=26 h=5 align=right bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
