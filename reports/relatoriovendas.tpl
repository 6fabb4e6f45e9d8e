# Counter sales of a period, one row per sold item (exported as a spreadsheet).
# Rows: the lines of C50_C50 of the period.
caption "Relatório de Vendas"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8

pageHeader height=7
text "DATA" x=0 y=0 w=20 h=5 bold
text "VENDA" x=21 y=0 w=15 h=5 bold
text "CLIENTE" x=37 y=0 w=50 h=5 bold
text "VENDEDOR" x=88 y=0 w=30 h=5 bold
text "FORMA" x=119 y=0 w=28 h=5 bold
text "PRODUTO" x=148 y=0 w=62 h=5 bold
text "QUANT." x=211 y=0 w=14 h=5 bold align=right
text "UNITÁRIO" x=226 y=0 w=24 h=5 bold align=right
text "TOTAL VENDA" x=251 y=0 w=26 h=5 bold align=right
line x=0 y=6 w=277 h=0 pen=0.3

detail height=5
field data x=0 y=0 w=20 h=5 format=date title="Data"
field numero x=21 y=0 w=15 h=5 title="Venda"
field nominal x=37 y=0 w=50 h=5 title="Cliente"
field vendedor x=88 y=0 w=30 h=5 title="Vendedor"
field forma x=119 y=0 w=28 h=5 title="Forma de pagamento"
field descricao x=148 y=0 w=62 h=5 title="Produto"
field quantidade x=211 y=0 w=14 h=5 align=right title="Quantidade"
field unitario x=226 y=0 w=24 h=5 format=money align=right title="Unitário"
field total1 x=251 y=0 w=26 h=5 format=money align=right title="Total da venda"
