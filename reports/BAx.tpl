# Product price labels without bar code: 30 per sheet (3 x 10), labels of
# 25,4 x 66,7 mm (6080) on a Letter sheet. Rows of the label queue: DES, VALOR, nome.
# Top, left and right margins come from the label settings at run time.
caption "Etiquetas de Preço"
page size=Letter top=12.7 left=4.8 right=4.8 bottom=12.7
labels across=3 down=10 width=66.7 height=25.4
font family="Liberation Sans" size=8

detail height=25.4
field nome  x=3 y=2   w=61 h=4 italic
field DES   x=3 y=7   w=61 h=8 wrap bold
text "R$ {VALOR}" x=3 y=17 w=61 h=6 size=12 bold align=right
