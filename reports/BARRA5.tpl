# Product labels with bar code, two per line on a roll of 30 x 50 mm labels.
# Rows of the label queue: CODIGO, DES, VALOR. Bottom margin 0; top, left and
# right from the label settings.
caption "Etiquetas de Produtos com Código de Barras"
page width=110 height=300 top=2 left=2 right=2 bottom=0
labels across=2 down=10 width=50 height=30
font family="Liberation Sans" size=7

detail height=30
field DES      x=2 y=1.5 w=46 h=7 wrap bold
barcode CODIGO x=2 y=9   w=46 h=12 text
text "R$ {VALOR}" x=2 y=23 w=46 h=5 size=9 bold align=right
