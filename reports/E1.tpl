# Stock list of the products (general or above zero), one row per product of RelaE_ESTO.
# Named values: NOME.
caption "Relatório de Estoque Acima de Zero"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
value NOME x=0 y=0 w=130 h=5 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "RELATÓRIO DE ESTOQUE" x=0 y=5 w=190 h=6 size=11 bold align=center
text "CÓDIGO" x=0 y=11 w=18 h=4 bold
text "DESCRIÇÃO" x=19 y=11 w=66 h=4 bold
text "UN." x=86 y=11 w=10 h=4 bold
text "ESTOQUE" x=97 y=11 w=16 h=4 bold align=right
text "CUSTO" x=114 y=11 w=18 h=4 bold align=right
text "VENDA 1" x=133 y=11 w=18 h=4 bold align=right
text "REF./LOCAL" x=152 y=11 w=38 h=4 bold
line x=0 y=15.5 w=190 h=0 pen=0.3

detail height=5
field CODIGO x=0 y=0 w=18 h=5 title="Código"
field E5 x=19 y=0 w=66 h=5 title="Descrição"
field E6 x=86 y=0 w=10 h=5 title="Un."
field E30 x=97 y=0 w=16 h=5 align=right title="Estoque"
field E8 x=114 y=0 w=18 h=5 format=money align=right title="Custo"
field E22 x=133 y=0 w=18 h=5 format=money align=right title="Venda 1"
field PRODUTO x=152 y=0 w=38 h=5 title="Ref./local"

reportFooter height=7
text "TOTAL DE ITENS:" x=0 y=1 w=30 h=5 bold
count x=31 y=1 w=20 h=5 bold
