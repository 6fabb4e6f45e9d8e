# Mailing labels of every supplier: 30 per sheet (3 x 10), 25,4 x 66,7 mm, Letter.
caption "Etiquetas de Fornecedores"
page size=Letter top=12.7 left=4.8 right=4.8 bottom=12.7
labels across=3 down=10 width=66.7 height=25.4
font family="Liberation Sans" size=8.5

detail height=25.4
field a2  x=3 y=2    w=61 h=4.2 bold title="Razão social"
field a10 x=3 y=6.2  w=61 h=4.2 title="Endereço"
field a11 x=3 y=10.4 w=61 h=4.2 title="Bairro"
text "{a14} - {a15}" x=3 y=14.6 w=61 h=4.2
field a16 x=3 y=18.8 w=61 h=4.2 title="CEP"
