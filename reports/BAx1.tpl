# Small product labels with bar code: 60 per sheet (4 x 15), labels of
# 16,93 x 44,45 mm (6089) on a Letter sheet. Rows of the label queue: CODIGO, DES, VALOR.
caption "Etiquetas de Preço"
page size=Letter top=12.7 left=6 right=6 bottom=12.7
labels across=4 down=15 width=44.45 height=16.93
font family="Liberation Sans" size=6

detail height=16.93
field DES      x=1.5 y=0.8 w=41 h=5 wrap bold
barcode CODIGO x=1.5 y=6   w=27 h=8
text "R$ {VALOR}" x=29 y=8 w=14 h=4 size=7 bold align=right
