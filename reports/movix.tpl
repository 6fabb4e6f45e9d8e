# Movements of every supplier in a period, straight from the movement table.
caption "Movimentação por Fornecedor"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "MOVIMENTO POR FORNECEDOR - GERAL" x=0 y=5 w=190 h=6 size=11 bold align=center
text "DATA" x=0 y=11 w=20 h=4 bold
text "TIPO" x=21 y=11 w=16 h=4 bold
text "Nº DOC." x=38 y=11 w=18 h=4 bold
text "QUANT." x=57 y=11 w=14 h=4 bold align=right
text "CÓDIGO" x=72 y=11 w=18 h=4 bold
text "DESCRIÇÃO" x=91 y=11 w=75 h=4 bold
text "TOTAL" x=167 y=11 w=23 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

groupHeader field=A2 height=7
text "FORNECEDOR: {A2}" x=0 y=1 w=190 h=5 bold

detail height=5
field A4 x=0 y=0 w=20 h=5 title="Data"
field A1 x=21 y=0 w=16 h=5 title="Tipo"
field A3 x=38 y=0 w=18 h=5 title="Nº doc."
field A5 x=57 y=0 w=14 h=5 align=right title="Quant."
field A6 x=72 y=0 w=18 h=5 title="Código"
field A7 x=91 y=0 w=75 h=5 title="Descrição"
field A9 x=167 y=0 w=23 h=5 format=money align=right title="Total"

groupFooter field=A2 height=6
text "ITENS:" x=0 y=0.5 w=15 h=5 italic
count x=16 y=0.5 w=20 h=5 italic
