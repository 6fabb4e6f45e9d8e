# Price table of one group in code order; G holds the group.
# Named values: NOME.
caption "Tabela de Preços por Grupo em Ordem de Código"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
value NOME x=0 y=0 w=130 h=5 bold
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "TABELA DE PREÇOS POR GRUPO" x=0 y=5 w=190 h=6 size=11 bold align=center
text "CÓDIGO" x=0 y=11 w=18 h=4 bold
text "DESCRIÇÃO" x=19 y=11 w=78 h=4 bold
text "UN." x=98 y=11 w=10 h=4 bold
text "ESTOQUE" x=109 y=11 w=14 h=4 bold align=right
text "VALOR 1" x=124 y=11 w=21 h=4 bold align=right
text "VALOR 2" x=146 y=11 w=21 h=4 bold align=right
text "VALOR 3" x=168 y=11 w=21 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

groupHeader field=G height=7
text "GRUPO: {G}" x=0 y=1 w=190 h=5 bold

detail height=5
field CODIGO x=0 y=0 w=18 h=5 title="Código"
field E5 x=19 y=0 w=78 h=5 title="Descrição"
field E6 x=98 y=0 w=10 h=5 title="Un."
field E30 x=109 y=0 w=14 h=5 align=right title="Estoque"
field E22 x=124 y=0 w=21 h=5 format=money align=right title="Valor 1"
field E18 x=146 y=0 w=21 h=5 format=money align=right title="Valor 2"
field E10 x=168 y=0 w=21 h=5 format=money align=right title="Valor 3"

groupFooter field=G height=6
text "ITENS:" x=0 y=0.5 w=15 h=5 italic
count x=16 y=0.5 w=20 h=5 italic
