# The equipment label of a service order, read from the saved order (OS_OS).
caption "Etiqueta do Equipamento" number=CODIGO
page width=100 height=40 margin=3
font family="Liberation Sans" size=9
detail height=30
text "O.S.:" x=0 y=0 w=12 h=5 bold
field CODIGO x=12 y=0 w=40 h=5 size=11 bold
text "Série:" x=0 y=7 w=12 h=5 bold
field O15 x=12 y=7 w=80 h=5
text "Equip.:" x=0 y=14 w=12 h=5 bold
field O13 x=12 y=14 w=80 h=5
text "Cliente:" x=0 y=21 w=12 h=5 bold
field O1 x=12 y=21 w=80 h=5
