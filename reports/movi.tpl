# One stock document, rows from IMPEOS2_IMPEOS2: O4 number, NOME supplier, FAX type, O2 date, CIDADE texts.
# Named values: TIPO.
caption "Movimentação de Estoque" number=O4
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "{@TIPO}" x=0 y=5 w=190 h=6 size=11 bold align=center
text "QUANT." x=0 y=11 w=14 h=4 bold align=right
text "CÓDIGO" x=15 y=11 w=20 h=4 bold
text "DESCRIÇÃO" x=36 y=11 w=100 h=4 bold
text "VLR. UNIT." x=137 y=11 w=24 h=4 bold align=right
text "TOTAL" x=162 y=11 w=26 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

groupHeader field=O4 height=7
text "DOCUMENTO: {O4}   {FAX}   DATA: {O2}   FORNECEDOR: {NOME}   {CIDADE}" x=0 y=1 w=190 h=5 bold

detail height=5
field T6 x=0 y=0 w=14 h=5 align=right title="Quant."
field T7 x=15 y=0 w=20 h=5 title="Código"
field T8 x=36 y=0 w=100 h=5 title="Descrição"
field T9 x=137 y=0 w=24 h=5 align=right title="Vlr. unit."
field T11 x=162 y=0 w=26 h=5 format=money align=right title="Total"

groupFooter field=O4 height=6
text "ITENS:" x=0 y=0.5 w=15 h=5 italic
count x=16 y=0.5 w=20 h=5 italic

reportFooter height=7
sum T11 x=139 y=1 w=51 h=5 bold align=right
