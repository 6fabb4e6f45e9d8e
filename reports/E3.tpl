# Stock list of one category or brand; TP holds the title line.
# Named values: NOME.
caption "Relatório de Estoque por Grupo ou Marca"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
value NOME x=0 y=0 w=130 h=5 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "RELATÓRIO DE ESTOQUE" x=0 y=5 w=190 h=6 size=11 bold align=center
text "GRUPO / MARCA" x=0 y=11 w=40 h=4 bold
text "CÓDIGO" x=41 y=11 w=16 h=4 bold
text "DESCRIÇÃO" x=58 y=11 w=50 h=4 bold
text "UN." x=109 y=11 w=8 h=4 bold
text "ESTOQUE" x=118 y=11 w=13 h=4 bold align=right
text "MÍNIMO" x=132 y=11 w=13 h=4 bold align=right
text "VENDA 1" x=146 y=11 w=17 h=4 bold align=right
text "LOCAL" x=164 y=11 w=24 h=4 bold
line x=0 y=15.5 w=190 h=0 pen=0.3

detail height=5
field TP x=0 y=0 w=40 h=5 title="Grupo / marca"
field CODIGO x=41 y=0 w=16 h=5 title="Código"
field E5 x=58 y=0 w=50 h=5 title="Descrição"
field E6 x=109 y=0 w=8 h=5 title="Un."
field E30 x=118 y=0 w=13 h=5 align=right title="Estoque"
field E25 x=132 y=0 w=13 h=5 align=right title="Mínimo"
field E22 x=146 y=0 w=17 h=5 format=money align=right title="Venda 1"
field PRODUTO x=164 y=0 w=24 h=5 title="Local"
