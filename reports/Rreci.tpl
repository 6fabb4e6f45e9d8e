# Receipts of a period (RECI_RECI); DI and DF the period.
caption "Relação de Recibos"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "RELAÇÃO DE RECIBOS - {@DI} A {@DF}" x=0 y=0 w=190 h=6 size=12 bold align=center
text "DATA" x=0 y=9 w=20 h=5 bold
text "NÚMERO" x=21 y=9 w=15 h=5 bold
text "RECEBEMOS DE" x=37 y=9 w=75 h=5 bold
text "RECEBIDO POR" x=113 y=9 w=50 h=5 bold
text "VALOR" x=164 y=9 w=26 h=5 bold align=right
line x=0 y=15 w=190 h=0 pen=0.3

detail height=5
field R4 x=0 y=0 w=20 h=5 format=date title="Data"
field CODIGO x=21 y=0 w=15 h=5 title="Número"
field R2 x=37 y=0 w=75 h=5 title="Recebemos de"
field R13 x=113 y=0 w=50 h=5 title="Recebido por"
field R9 x=164 y=0 w=26 h=5 format=money align=right title="Valor"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL:" x=120 y=2 w=40 h=5 bold
sum R9 x=164 y=2 w=26 h=5 align=right bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
