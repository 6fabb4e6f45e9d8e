# List of the counter sales of a period.
# Rows: DI DF the period, data date, CODIGO sale number, nome customer, vendedor seller,
# valor total to pay, embala payment form.
caption "Relação de Vendas - Balcão"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

reportHeader height=12
text "RELAÇÃO DE VENDAS - BALCÃO" x=0 y=0 w=190 h=6 size=12 bold align=center
text "PERÍODO: {DI} A {DF}" x=0 y=6 w=190 h=5 align=center

pageHeader height=7
text "DATA" x=0 y=0 w=20 h=5 bold
text "NÚMERO" x=21 y=0 w=16 h=5 bold
text "CLIENTE" x=38 y=0 w=60 h=5 bold
text "VENDEDOR" x=99 y=0 w=35 h=5 bold
text "VALOR" x=135 y=0 w=22 h=5 bold align=right
text "FORMA DE PAGAMENTO" x=159 y=0 w=31 h=5 bold
line x=0 y=6 w=190 h=0 pen=0.3

detail height=5
field data x=0 y=0 w=20 h=5 title="Data"
field CODIGO x=21 y=0 w=16 h=5 title="Número"
field nome x=38 y=0 w=60 h=5 title="Cliente"
field vendedor x=99 y=0 w=35 h=5 title="Vendedor"
field valor x=135 y=0 w=22 h=5 format=money align=right title="Valor"
field embala x=159 y=0 w=31 h=5 title="Forma de pagamento"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL" x=99 y=2 w=35 h=5 bold
sum valor x=135 y=2 w=22 h=5 bold align=right

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=150 y=1 w=40 h=4 align=right
