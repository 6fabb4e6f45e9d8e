# Cartridges of one status taken in within a period (cartu2_cartu rows).
caption "Controle de Cartuchos"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=9

pageHeader height=16
text "CONTROLE DE CARTUCHOS" x=0 y=0 w=277 h=7 size=13 bold align=center
text "Página {page} de {pages}" x=200 y=8 w=77 h=5 align=right
text "Status" x=0 y=10 w=45 h=5 bold
text "Cartucho" x=46 y=10 w=80 h=5 bold
text "Valor" x=127 y=10 w=25 h=5 bold align=right
text "Entrada" x=155 y=10 w=20 h=5 bold
text "Data" x=176 y=10 w=22 h=5 bold
text "Cliente" x=199 y=10 w=55 h=5 bold
text "Nr" x=255 y=10 w=22 h=5 bold

detail height=5
field PS x=0 y=0 w=45 h=5 title=Status
field C3 x=46 y=0 w=80 h=5 title=Cartucho
field C5 x=127 y=0 w=25 h=5 format=money align=right title=Valor
field Codigo x=155 y=0 w=20 h=5 title=Entrada
field DATA x=176 y=0 w=22 h=5 title=Data
field C1 x=199 y=0 w=55 h=5 title=Cliente
field NR x=255 y=0 w=22 h=5 title=Nr

reportFooter height=8
line x=0 y=1 w=277 h=0 pen=0.2
count x=46 y=2 w=30 h=5 bold
sum C5 x=127 y=2 w=25 h=5 bold align=right
