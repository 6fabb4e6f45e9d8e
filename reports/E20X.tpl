# Entries of every group in a period, rows from Rele_Rele.
# Named values: DI, DF, RELA.
caption "Entradas por Grupo no Período"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "{@RELA}  {@DI} A {@DF}" x=0 y=5 w=190 h=6 size=11 bold align=center
text "CÓDIGO" x=0 y=11 w=20 h=4 bold
text "DESCRIÇÃO" x=21 y=11 w=80 h=4 bold
text "QUANT." x=102 y=11 w=14 h=4 bold align=right
text "VLR. UNIT." x=117 y=11 w=22 h=4 bold align=right
text "FORNECEDOR" x=140 y=11 w=50 h=4 bold
line x=0 y=15.5 w=190 h=0 pen=0.3

groupHeader field=a1 height=7
text "GRUPO: {a1}" x=0 y=1 w=190 h=5 bold

detail height=5
field A2 x=0 y=0 w=20 h=5 title="Código"
field A3 x=21 y=0 w=80 h=5 title="Descrição"
field QTDA x=102 y=0 w=14 h=5 align=right title="Quant."
field VLUNIT x=117 y=0 w=22 h=5 format=money align=right title="Vlr. unit."
field A4 x=140 y=0 w=50 h=5 title="Fornecedor"

groupFooter field=a1 height=6
text "ITENS:" x=0 y=0.5 w=15 h=5 italic
count x=16 y=0.5 w=20 h=5 italic
