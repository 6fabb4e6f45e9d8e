# Sold lines of a period with cost and result.
# Rows: DI DF the period, CODIGO sale number, nome product code, embala description,
# valor quantity, a1 unit price, a2 line total, a3 unit cost, a4 total cost, a5 result;
# a6 the discounts total and q1 the final result (printed reports only).
caption "Movimento de Vendas - Balcão"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8

reportHeader height=12
text "MOVIMENTO DE VENDAS - BALCÃO" x=0 y=0 w=277 h=6 size=12 bold align=center
text "PERÍODO: {DI} A {DF}" x=0 y=6 w=277 h=5 align=center

pageHeader height=7
text "VENDA" x=0 y=0 w=18 h=5 bold
text "CÓDIGO" x=19 y=0 w=22 h=5 bold
text "PRODUTO" x=42 y=0 w=85 h=5 bold
text "QUANT." x=128 y=0 w=15 h=5 bold align=right
text "VLR. UNIT." x=144 y=0 w=25 h=5 bold align=right
text "VLR. TOTAL" x=170 y=0 w=25 h=5 bold align=right
text "VLR. CUSTO" x=196 y=0 w=25 h=5 bold align=right
text "CUSTO TOTAL" x=222 y=0 w=27 h=5 bold align=right
text "RESULTADO" x=250 y=0 w=27 h=5 bold align=right
line x=0 y=6 w=277 h=0 pen=0.3

detail height=5
field CODIGO x=0 y=0 w=18 h=5 title="Venda"
field nome x=19 y=0 w=22 h=5 title="Código"
field embala x=42 y=0 w=85 h=5 title="Produto"
field valor x=128 y=0 w=15 h=5 align=right title="Quantidade"
field a1 x=144 y=0 w=25 h=5 format=money align=right title="Vlr. Unitário"
field a2 x=170 y=0 w=25 h=5 format=money align=right title="Vlr. Total"
field a3 x=196 y=0 w=25 h=5 format=money align=right title="Vlr. Custo"
field a4 x=222 y=0 w=27 h=5 format=money align=right title="Custo Total"
field a5 x=250 y=0 w=27 h=5 format=money align=right title="Resultado"

reportFooter height=20
line x=0 y=1 w=277 h=0 pen=0.3
text "TOTAIS" x=128 y=2 w=40 h=5 bold
sum a2 x=170 y=2 w=25 h=5 bold align=right
sum a4 x=222 y=2 w=27 h=5 bold align=right
sum a5 x=250 y=2 w=27 h=5 bold align=right
text "TOTAL DESCONTOS: {a6}" x=150 y=8 w=127 h=5 align=right
text "TOTAL RESULTADO: {q1}" x=150 y=13 w=127 h=5 bold align=right

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=237 y=1 w=40 h=4 align=right
