# Address labels: 30 per sheet (3 x 10), labels of 25,4 x 66,7 mm on a Letter sheet.
# Rows: NOME, APELIDO (attention line, may be empty), RUA, CIDADE, CEP.
# Top, left and right margins may be changed at run time; the columns and rows
# spread between the margins.
caption "Etiquetas de Endereço"
page size=Letter top=12.7 left=4.8 right=4.8 bottom=12.7
labels across=3 down=10 width=66.7 height=25.4
font family="Liberation Sans" size=8.5

detail height=25.4
field NOME    x=3 y=2    w=61 h=4.2 bold
field APELIDO x=3 y=6.2  w=61 h=4.2
field RUA     x=3 y=10.4 w=61 h=4.2
field CIDADE  x=3 y=14.6 w=61 h=4.2
field CEP     x=3 y=18.8 w=61 h=4.2
