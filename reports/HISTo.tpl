# Sales history of one customer: the stored order lines of the name chosen on the
# order form (PEDIDO_PEDIDO, the run selects the name), oldest orders first.
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

reportHeader height=8
text "HISTÓRICO DE VENDAS POR CLIENTE" x=0 y=0 w=190 h=6 size=12 bold align=center

groupHeader field=A1 height=7
text "CLIENTE: {A1}" x=0 y=0 w=190 h=5 bold

pageHeader height=7
text "DATA" x=0 y=0 w=20 h=5 bold
text "Nº PED." x=21 y=0 w=14 h=5 bold
text "QTDA." x=36 y=0 w=14 h=5 bold align=right
text "DESCRIÇÃO DO PRODUTO" x=52 y=0 w=70 h=5 bold
text "VL.UNIT." x=123 y=0 w=20 h=5 bold align=right
text "FORMA PGTO." x=145 y=0 w=25 h=5 bold
text "VL.TOTAL" x=171 y=0 w=19 h=5 bold align=right
line x=0 y=6 w=190 h=0 pen=0.3

detail height=5
field A3 x=0 y=0 w=20 h=5 format=date title="Data"
field Codigo x=21 y=0 w=14 h=5 title="NºPed."
field P1 x=36 y=0 w=14 h=5 align=right title="Qtda."
field P3 x=52 y=0 w=70 h=5 title="Descrição do Produto"
field P6 x=123 y=0 w=20 h=5 format=money align=right title="Vl.Unit."
field A15 x=145 y=0 w=25 h=5 title="Forma Pgto."
field P7 x=171 y=0 w=19 h=5 format=money align=right title="Vl.Total"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL:" x=145 y=2 w=25 h=5 bold
sum P7 x=171 y=2 w=19 h=5 align=right bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
