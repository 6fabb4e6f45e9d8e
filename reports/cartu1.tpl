# Receipt of a cartridge intake, PRIMEIRA VIA: the rows of one intake (cartu2_cartu),
# each repeating the shop's header p1..p4, attendant p5, kind p6, count p10 and total p11.
caption "Entrada de Cartuchos" number=Codigo
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=44
field p1 x=0 y=0 w=190 h=7 size=13 bold align=center
field p2 x=0 y=7 w=190 h=5 align=center
field p3 x=0 y=12 w=190 h=5 align=center
field p4 x=0 y=17 w=190 h=5 align=center
line x=0 y=23 w=190 h=0 pen=0.3
text "ENTRADA DE CARTUCHOS Nº {Codigo} - {p6} - PRIMEIRA VIA" x=0 y=25 w=190 h=6 size=11 bold
text "Data: {DATA}    Cliente: {C1}    Fone: {C2}" x=0 y=32 w=190 h=5
text "Cartucho" x=0 y=38 w=100 h=5 bold
text "Valor" x=150 y=38 w=40 h=5 bold align=right

detail height=5
field C3 x=0 y=0 w=100 h=5 title=Cartucho
field CC6 x=102 y=0 w=45 h=5 title=Identificacao
field C5 x=150 y=0 w=40 h=5 format=money align=right title=Valor

reportFooter height=40
text "Quantidade: {p10}" x=0 y=2 w=80 h=5 bold
text "Total:" x=110 y=2 w=40 h=5 bold align=right
field p11 x=150 y=2 w=40 h=5 format=money bold align=right
text "Atendido por: {p5}" x=0 y=8 w=120 h=5
line x=20 y=30 w=60 h=0 pen=0.2
text "Ass. cliente" x=20 y=31 w=60 h=5 align=center
