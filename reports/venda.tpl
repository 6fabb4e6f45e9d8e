# Counter-sale coupon: the lines of one stored sale.
# Rows: the lines of C50_C50 of the sale (numero, data, nominal, documento, vendedor,
# forma, quantidade, codigo, descricao, unitario, subtotal, total, desconto,
# acrescimo, total1, entrada, saldo, troco, memo).
# Values: NOME company name, NOME1 "Tel: " phone, NOME2 address, NOME3 city - state,
# PARCELAS the instalments (empty for a sale in one payment).
caption "Cupom de Venda" number=numero
page width=80 height=297 margin=4
font family="Liberation Mono" size=7

reportHeader height=40
value NOME x=0 y=0 w=72 h=4 size=9 bold align=center
value NOME1 x=0 y=4 w=72 h=4 align=center
value NOME2 x=0 y=8 w=72 h=4 align=center
value NOME3 x=0 y=12 w=72 h=4 align=center
line x=0 y=17 w=72 h=0
text "VENDA Nr.: {numero}   {data}" x=0 y=18 w=72 h=4 bold
text "CLIENTE: {nominal}" x=0 y=22 w=72 h=4
text "DOC.: {documento}" x=0 y=26 w=72 h=4
line x=0 y=31 w=72 h=0
text "QTD  CÓDIGO / DESCRIÇÃO" x=0 y=32 w=50 h=4 bold
text "SUBTOTAL" x=50 y=32 w=22 h=4 bold align=right
line x=0 y=37 w=72 h=0

detail height=8
field quantidade x=0 y=0 w=8 h=4
text "{codigo} {descricao}" x=8 y=0 w=64 h=4
text "x" x=8 y=4 w=4 h=4
field unitario x=12 y=4 w=26 h=4 format=money
field subtotal x=50 y=4 w=22 h=4 format=money align=right

reportFooter height=80
line x=0 y=1 w=72 h=0
text "VENDEDOR: {vendedor}" x=0 y=2 w=72 h=4
text "FORMA PGTO: {forma}" x=0 y=6 w=72 h=4
text "SUB TOTAL" x=0 y=11 w=40 h=4
field total x=50 y=11 w=22 h=4 format=money align=right
text "DESCONTO" x=0 y=15 w=40 h=4
field desconto x=50 y=15 w=22 h=4 format=money align=right
text "ACRÉSCIMO" x=0 y=19 w=40 h=4
field acrescimo x=50 y=19 w=22 h=4 format=money align=right
text "TOTAL A PAGAR" x=0 y=23 w=40 h=4 bold
field total1 x=50 y=23 w=22 h=4 format=money align=right bold
text "TROCO" x=0 y=27 w=40 h=4
field troco x=50 y=27 w=22 h=4 format=money align=right
field memo x=0 y=33 w=72 h=12 wrap
value PARCELAS x=0 y=46 w=72 h=33 wrap
