# Shipping label with the invoice number and the number of volumes.
# Row: R1 name, R2 street, R3 city and state, R4 postal code, R9 invoice, R10 volumes.
caption "Etiqueta de Endereçamento com Nota e Volumes"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=14

detail height=67
box x=0 y=0 w=150 h=65 pen=0.4
field R1 x=5 y=5 w=140 h=9 size=16 bold
field R2 x=5 y=15 w=140 h=8
field R3 x=5 y=24 w=140 h=8
field R4 x=5 y=33 w=140 h=8
line x=0 y=44 w=150 h=0 pen=0.3
text "NR. NOTA:" x=5 y=48 w=25 h=8 bold
field R9 x=30 y=48 w=45 h=8
text "VOLUME:" x=80 y=48 w=25 h=8 bold
field R10 x=105 y=48 w=40 h=8
