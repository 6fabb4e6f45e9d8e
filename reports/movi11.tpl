# Every movement of a period by date, rows from IMPEOS2_IMPEOS2.
# Named values: TIPO, DI, DF.
caption "Movimentação Geral"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "{@TIPO} - {@DI} A {@DF}" x=0 y=5 w=190 h=6 size=11 bold align=center
text "TIPO" x=0 y=11 w=14 h=4 bold
text "COD.MOV." x=15 y=11 w=14 h=4 bold
text "Nº DOC." x=30 y=11 w=16 h=4 bold
text "FORNECEDOR" x=47 y=11 w=40 h=4 bold
text "QUANT." x=88 y=11 w=12 h=4 bold align=right
text "CÓDIGO" x=101 y=11 w=16 h=4 bold
text "DESCRIÇÃO" x=118 y=11 w=50 h=4 bold
text "TOTAL" x=169 y=11 w=21 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

detail height=5
field END x=0 y=0 w=14 h=5 title="Tipo"
field UF x=15 y=0 w=14 h=5 title="Cod.mov."
field FONE x=30 y=0 w=16 h=5 title="Nº doc."
field NOME x=47 y=0 w=40 h=5 title="Fornecedor"
field T6 x=88 y=0 w=12 h=5 align=right title="Quant."
field T7 x=101 y=0 w=16 h=5 title="Código"
field T8 x=118 y=0 w=50 h=5 title="Descrição"
field T11 x=169 y=0 w=21 h=5 format=money align=right title="Total"
