# Shipping label: four address lines (the sender's or the recipient's).
# Row: R1 name, R2 street, R3 city and state, R4 postal code.
caption "Etiqueta de Endereçamento"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=14

detail height=52
box x=0 y=0 w=150 h=50 pen=0.4
field R1 x=5 y=5 w=140 h=9 size=16 bold
field R2 x=5 y=15 w=140 h=8
field R3 x=5 y=24 w=140 h=8
field R4 x=5 y=33 w=140 h=8
