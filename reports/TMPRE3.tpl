# The sold product lines of the income statement (rela20_rela20): A1..A11 a row.
caption "Demonstrativo de Resultados - Produtos"
page size=A4 orientation=landscape margin=8
font family="Liberation Sans" size=7

pageHeader height=18
text "DEMONSTRATIVO DE RESULTADOS - PRODUTOS" x=0 y=0 w=281 h=6 size=12 bold align=center
text "Período: {DI} a {DF}" x=0 y=7 w=281 h=5 align=center
text "TIPO" x=0 y=12 w=16 h=5 bold
text "DATA" x=17 y=12 w=17 h=5 bold
text "Nº DOC." x=35 y=12 w=14 h=5 bold
text "QUANT." x=50 y=12 w=11 h=5 bold
text "PRODUTO" x=62 y=12 w=70 h=5 bold
text "SERIAL" x=133 y=12 w=22 h=5 bold
text "VLR.UNIT." x=156 y=12 w=18 h=5 bold align=right
text "SUB TOTAL" x=175 y=12 w=18 h=5 bold align=right
text "VENDEDOR" x=194 y=12 w=30 h=5 bold
text "CLIENTE" x=225 y=12 w=42 h=5 bold
text "ESTOQUE" x=268 y=12 w=13 h=5 bold align=right

detail height=4
field A1 x=0 y=0 w=16 h=4 title="Tipo"
field A2 x=17 y=0 w=17 h=4 title="Data"
field A3 x=35 y=0 w=14 h=4 title="Nr. Doc."
field A4 x=50 y=0 w=11 h=4 title="Quant."
field A5 x=62 y=0 w=70 h=4 title="Produto"
field A6 x=133 y=0 w=22 h=4 title="Serial"
field A7 x=156 y=0 w=18 h=4 align=right title="Valor Unit."
field A8 x=175 y=0 w=18 h=4 align=right title="Sub Total"
field A9 x=194 y=0 w=30 h=4 title="Vendedor/Atendente"
field A10 x=225 y=0 w=42 h=4 title="Cliente"
field A11 x=268 y=0 w=13 h=4 align=right title="Estoque Atual"

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=200 y=1 w=81 h=4 align=right
