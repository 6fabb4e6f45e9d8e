# The orders of one seller in a period with the commission of each, as the order
# search lists them. Rows: DI DF the period, empe the company, VENDEDOR the seller,
# DATA CODIGO NOME VALOR, A47 the commission, TIPO the position.
# Named values (printed in the page header): empe, DI, DF, VENDEDOR.
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=25
text "{@empe}" x=0 y=0 w=190 h=6 size=11 bold
text "RELAÇÃO DE PEDIDOS POR VENDEDOR" x=0 y=6 w=190 h=6 size=11 bold align=center
text "PERÍODO: {@DI} A {@DF}    VENDEDOR: {@VENDEDOR}" x=0 y=13 w=150 h=5
text "Página {page} de {pages}" x=150 y=13 w=40 h=5 align=right
text "DATA" x=0 y=19 w=20 h=5 bold
text "NÚMERO" x=21 y=19 w=15 h=5 bold
text "CLIENTE" x=37 y=19 w=70 h=5 bold
text "VALOR" x=108 y=19 w=25 h=5 bold align=right
text "COMISSÃO" x=134 y=19 w=25 h=5 bold align=right
text "POSIÇÃO" x=162 y=19 w=28 h=5 bold
line x=0 y=24 w=190 h=0 pen=0.3

detail height=5
field DATA x=0 y=0 w=20 h=5 title="Data"
field CODIGO x=21 y=0 w=15 h=5 title="Número"
field NOME x=37 y=0 w=70 h=5 title="Cliente"
field VALOR x=108 y=0 w=25 h=5 format=money align=right title="Valor"
field A47 x=134 y=0 w=25 h=5 format=money align=right title="Comissão"
field TIPO x=162 y=0 w=28 h=5 title="Posição"

reportFooter height=9
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAIS R$" x=60 y=2 w=47 h=5 bold align=right
sum VALOR x=108 y=2 w=25 h=5 align=right bold
sum A47 x=134 y=2 w=25 h=5 align=right bold
