# Summary list of every supplier, from the supplier table in name order.
caption "Relatório Resumido de Fornecedores"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8

pageHeader height=14
text "RELATÓRIO RESUMIDO DE FORNECEDORES" x=0 y=0 w=277 h=6 size=12 bold align=center
text "Página {page} de {pages}  {date}" x=197 y=7 w=80 h=4 align=right
text "CÓDIGO" x=0 y=9 w=15 h=4 bold
text "RAZÃO SOCIAL" x=16 y=9 w=80 h=4 bold
text "TELEFONE 1" x=97 y=9 w=30 h=4 bold
text "TELEFONE 2" x=128 y=9 w=30 h=4 bold
text "CIDADE" x=159 y=9 w=45 h=4 bold
text "UF" x=205 y=9 w=8 h=4 bold
text "LINHA DE PRODUTOS" x=214 y=9 w=63 h=4 bold
line x=0 y=13.5 w=277 h=0 pen=0.3

detail height=5
field a1 x=0 y=0 w=15 h=5 title="Código"
field a2 x=16 y=0 w=80 h=5 title="Razão social"
field a5 x=97 y=0 w=30 h=5 title="Telefone 1"
field a6 x=128 y=0 w=30 h=5 title="Telefone 2"
field a14 x=159 y=0 w=45 h=5 title="Cidade"
field a15 x=205 y=0 w=8 h=5 title="UF"
field a20 x=214 y=0 w=63 h=5 title="Linha de produtos"

reportFooter height=7
text "TOTAL DE FORNECEDORES:" x=0 y=1 w=50 h=5 bold
count x=51 y=1 w=20 h=5 bold
