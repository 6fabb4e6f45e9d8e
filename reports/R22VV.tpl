# Ranking of the products sold in a period.
# Rows: DI DF the period, VALOR quantity sold ("00000"), CODIGO product code, embala description.
caption "Ranking de Produtos Vendidos"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=12
text "RANKING DE PRODUTOS VENDIDOS - BALCÃO" x=0 y=0 w=190 h=6 size=12 bold align=center
text "PERÍODO: {DI} A {DF}" x=0 y=6 w=190 h=5 align=center

pageHeader height=7
text "QUANTIDADE" x=0 y=0 w=25 h=5 bold
text "CÓDIGO" x=27 y=0 w=30 h=5 bold
text "PRODUTO VENDIDO" x=59 y=0 w=131 h=5 bold
line x=0 y=6 w=190 h=0 pen=0.3

detail height=5
field VALOR x=0 y=0 w=25 h=5 title="Quantidade"
field CODIGO x=27 y=0 w=30 h=5 title="Código"
field embala x=59 y=0 w=131 h=5 title="Produto vendido"

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=150 y=1 w=40 h=4 align=right
