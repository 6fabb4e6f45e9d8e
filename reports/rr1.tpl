# The orders or proposals of a period, as the general order search lists them.
# Rows: DI DF the period, empe the company, DATA CODIGO NOME VALOR VENDEDOR TIPO.
# Named values (printed in the page header): empe, DI, DF.
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=25
text "{@empe}" x=0 y=0 w=190 h=6 size=11 bold
text "RELAÇÃO DE PEDIDOS / PROPOSTAS" x=0 y=6 w=190 h=6 size=11 bold align=center
text "PERÍODO: {@DI} A {@DF}" x=0 y=13 w=120 h=5
text "Página {page} de {pages}" x=120 y=13 w=70 h=5 align=right
text "DATA" x=0 y=19 w=20 h=5 bold
text "NÚMERO" x=21 y=19 w=15 h=5 bold
text "CLIENTE" x=37 y=19 w=70 h=5 bold
text "VALOR" x=108 y=19 w=25 h=5 bold align=right
text "VENDEDOR" x=135 y=19 w=30 h=5 bold
text "POSIÇÃO" x=166 y=19 w=24 h=5 bold
line x=0 y=24 w=190 h=0 pen=0.3

detail height=5
field DATA x=0 y=0 w=20 h=5 title="Data"
field CODIGO x=21 y=0 w=15 h=5 title="Número"
field NOME x=37 y=0 w=70 h=5 title="Cliente"
field VALOR x=108 y=0 w=25 h=5 format=money align=right title="Valor"
field VENDEDOR x=135 y=0 w=30 h=5 title="Vendedor"
field TIPO x=166 y=0 w=24 h=5 title="Posição"

reportFooter height=9
line x=0 y=1 w=190 h=0 pen=0.3
text "VALOR TOTAL R$" x=60 y=2 w=47 h=5 bold align=right
sum VALOR x=108 y=2 w=25 h=5 align=right bold
count x=135 y=2 w=55 h=5
