# Movements of one supplier in a period, rows from IMPEOS2_IMPEOS2.
# Named values: TIPO, DI, DF.
caption "Movimentação por Fornecedor"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "{@TIPO} - {@DI} A {@DF}" x=0 y=5 w=190 h=6 size=11 bold align=center
text "MOVIMENTO" x=0 y=11 w=20 h=4 bold
text "Nº DOC." x=21 y=11 w=18 h=4 bold
text "QUANT." x=40 y=11 w=14 h=4 bold align=right
text "CÓDIGO" x=55 y=11 w=18 h=4 bold
text "DESCRIÇÃO" x=74 y=11 w=70 h=4 bold
text "VLR. UNIT." x=145 y=11 w=22 h=4 bold align=right
text "TOTAL" x=168 y=11 w=22 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

groupHeader field=NOME height=7
text "FORNECEDOR: {NOME}" x=0 y=1 w=190 h=5 bold

detail height=5
field CODIGO x=0 y=0 w=20 h=5 title="Movimento"
field FONE x=21 y=0 w=18 h=5 title="Nº doc."
field T6 x=40 y=0 w=14 h=5 align=right title="Quant."
field T7 x=55 y=0 w=18 h=5 title="Código"
field T8 x=74 y=0 w=70 h=5 title="Descrição"
field UNI x=145 y=0 w=22 h=5 format=money align=right title="Vlr. unit."
field T11 x=168 y=0 w=22 h=5 format=money align=right title="Total"

groupFooter field=NOME height=6
text "ITENS:" x=0 y=0.5 w=15 h=5 italic
count x=16 y=0.5 w=20 h=5 italic

reportFooter height=7
sum T11 x=139 y=1 w=51 h=5 bold align=right
