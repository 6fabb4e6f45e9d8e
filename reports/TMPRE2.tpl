# The sales of the income statement (TMP12_a1): t1..t6 a row, k1..k4 the totals.
caption "Demonstrativo de Resultados - Vendas e Serviços"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8

pageHeader height=18
text "DEMONSTRATIVO DE RESULTADOS - VENDAS E SERVIÇOS" x=0 y=0 w=277 h=6 size=12 bold align=center
text "Período: {DI} a {DF}" x=0 y=7 w=277 h=5 align=center
text "TIPO" x=0 y=12 w=25 h=5 bold
text "DATA" x=26 y=12 w=22 h=5 bold
text "Nº DOC." x=49 y=12 w=20 h=5 bold
text "CLIENTE" x=70 y=12 w=100 h=5 bold
text "VENDEDOR" x=171 y=12 w=70 h=5 bold
text "VALOR" x=242 y=12 w=35 h=5 bold align=right

detail height=5
field t1 x=0 y=0 w=25 h=5 title="Tipo"
field t2 x=26 y=0 w=22 h=5 title="Data"
field t3 x=49 y=0 w=20 h=5 title="Nr. Doc."
field t4 x=70 y=0 w=100 h=5 title="Cliente"
field t5 x=171 y=0 w=70 h=5 title="Vendedor"
field t6 x=242 y=0 w=35 h=5 align=right title="Valor"

reportFooter height=26
line x=0 y=1 w=277 h=0 pen=0.3
text "TOTAL VENDAS POR PEDIDO: {k1}" x=0 y=3 w=200 h=5 bold
text "TOTAL VENDAS POR BALCÃO: {k2}" x=0 y=8 w=200 h=5 bold
text "TOTAL VENDAS POR ORD.SERVIÇO: {k3}" x=0 y=13 w=200 h=5 bold
text "TOTAL GERAL: {k4}" x=0 y=18 w=200 h=5 bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=200 y=1 w=77 h=4 align=right
