# The sold products of a period, one row per product group, with the sales, the
# cost and the result. Rows: DI DF the period, empe the company, M1 quantity,
# M2 code, M3 product, A1 total sales, A2 total cost, A3 result.
# Named values (printed in the page header): empe, DI, DF.
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=25
text "{@empe}" x=0 y=0 w=190 h=6 size=11 bold
text "VENDAS POR PRODUTO" x=0 y=6 w=190 h=6 size=11 bold align=center
text "PERÍODO: {@DI} A {@DF}" x=0 y=13 w=120 h=5
text "Página {page} de {pages}" x=120 y=13 w=70 h=5 align=right
text "QUANT." x=0 y=19 w=15 h=5 bold align=right
text "CÓDIGO" x=17 y=19 w=20 h=5 bold
text "PRODUTO" x=38 y=19 w=74 h=5 bold
text "TOTAL VENDA" x=113 y=19 w=25 h=5 bold align=right
text "TOTAL CUSTO" x=139 y=19 w=25 h=5 bold align=right
text "RESULTADO" x=165 y=19 w=25 h=5 bold align=right
line x=0 y=24 w=190 h=0 pen=0.3

detail height=5
field M1 x=0 y=0 w=15 h=5 align=right title="Quantidade"
field M2 x=17 y=0 w=20 h=5 title="Código"
field M3 x=38 y=0 w=74 h=5 title="Produto"
field A1 x=113 y=0 w=25 h=5 format=money align=right title="Total Venda"
field A2 x=139 y=0 w=25 h=5 format=money align=right title="Total Custo"
field A3 x=165 y=0 w=25 h=5 format=money align=right title="Resultado"

reportFooter height=9
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAIS R$" x=60 y=2 w=52 h=5 bold align=right
sum A1 x=113 y=2 w=25 h=5 align=right bold
sum A2 x=139 y=2 w=25 h=5 align=right bold
sum A3 x=165 y=2 w=25 h=5 align=right bold
