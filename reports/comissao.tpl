# The commission list: one row per listed document of rela14.
caption "Comissões"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8
pageHeader height=16
text "COMISSÕES  {DI} a {DF}  {vendedor}" x=0 y=0 w=277 h=6 size=11 bold
text "Página {page} de {pages}" x=200 y=7 w=77 h=4 align=right
line x=0 y=14 w=277 h=0 pen=0.3
detail height=5
field X1 x=0 y=0 w=20 h=5
field X2 x=21 y=0 w=20 h=5
field X3 x=42 y=0 w=18 h=5
field X4 x=61 y=0 w=80 h=5
field X5 x=142 y=0 w=25 h=5 align=right
field X6 x=168 y=0 w=12 h=5 align=right
field X7 x=181 y=0 w=25 h=5 align=right
field X8 x=208 y=0 w=69 h=5
reportFooter height=8
sum X5 x=142 y=1 w=25 h=5 align=right bold
sum X7 x=181 y=1 w=25 h=5 align=right bold
