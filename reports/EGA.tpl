# Price table grouped by product group; E6 holds the brand, prices 2 and 3 come already formatted.
# Named values: NOME.
caption "Tabela de Preços Agrupada"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
value NOME x=0 y=0 w=130 h=5 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "TABELA DE PREÇOS AGRUPADAS" x=0 y=5 w=190 h=6 size=11 bold align=center
text "GRUPO" x=0 y=11 w=30 h=4 bold
text "CÓDIGO" x=31 y=11 w=16 h=4 bold
text "DESCRIÇÃO" x=48 y=11 w=56 h=4 bold
text "MARCA" x=105 y=11 w=20 h=4 bold
text "VALOR 1" x=126 y=11 w=20 h=4 bold align=right
text "VALOR 2" x=147 y=11 w=20 h=4 bold align=right
text "VALOR 3" x=168 y=11 w=20 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

detail height=5
field GRUPO x=0 y=0 w=30 h=5 title="Grupo"
field CODIGO x=31 y=0 w=16 h=5 title="Código"
field E5 x=48 y=0 w=56 h=5 title="Descrição"
field E6 x=105 y=0 w=20 h=5 title="Marca"
field E22 x=126 y=0 w=20 h=5 format=money align=right title="Valor 1"
field E18 x=147 y=0 w=20 h=5 align=right title="Valor 2"
field E10 x=168 y=0 w=20 h=5 align=right title="Valor 3"
