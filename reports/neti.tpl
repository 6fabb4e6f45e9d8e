# Labels of the items of one stock document (the rows of the document queue whose
# CONTA names the document): 30 per sheet (3 x 10), labels of 25,4 x 66,7 mm.
caption "Etiquetas da Nota"
page size=Letter top=12.7 left=4.8 right=4.8 bottom=12.7
labels across=3 down=10 width=66.7 height=25.4
font family="Liberation Sans" size=7

detail height=25.4
field DES      x=3 y=1.5 w=61 h=7 wrap bold
barcode CODIGO x=3 y=9   w=40 h=11 text
text "R$ {VALOR}" x=44 y=12 w=20 h=5 size=9 bold align=right
field CONTA    x=3 y=21  w=61 h=3.5 size=6
