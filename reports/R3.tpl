# Address of one customer for a letter or an envelope.
# Rows: NOME name, RUA street line, CIDADE "city  state", CEP postal code.
caption "Endereço do Cliente"
page size=A4 orientation=portrait margin=20
font family="Liberation Sans" size=12

detail height=35
field NOME x=0 y=0 w=170 h=7 bold
field RUA x=0 y=7 w=170 h=7
field CIDADE x=0 y=14 w=170 h=7
field CEP x=0 y=21 w=170 h=7
