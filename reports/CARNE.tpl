# Instalment booklet of a counter sale: two slips per instalment (customer and shop).
# Rows: Empresa company, CLIENTE customer, Compra total to pay, PGTO payment form,
# PARCELA number of instalments, VLRPARCELA instalment value, NUMPARCELA its number,
# VENC due date.
caption "Carnê"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

detail height=45
box x=0 y=0 w=190 h=42 pen=0.3
field Empresa x=3 y=2 w=120 h=5 size=11 bold
text "PARCELA {NUMPARCELA} DE {PARCELA}" x=125 y=2 w=62 h=5 bold align=right
text "CLIENTE: {CLIENTE}" x=3 y=10 w=184 h=5
text "VALOR DA COMPRA: {Compra}" x=3 y=17 w=90 h=5
text "FORMA DE PAGAMENTO: {PGTO}" x=95 y=17 w=92 h=5
text "VENCIMENTO: {VENC}" x=3 y=25 w=90 h=5 bold
text "VALOR DA PARCELA:" x=95 y=25 w=45 h=5 bold
field VLRPARCELA x=140 y=25 w=47 h=5 format=money bold align=right
line x=3 y=37 w=90 h=0
text "Assinatura" x=3 y=38 w=90 h=4 size=7
