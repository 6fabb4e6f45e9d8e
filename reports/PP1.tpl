# Exits of one group in a period, rows from RelaE_ESTO.
# Named values: DI, DF.
caption "Saídas de um Grupo no Período"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "RELATÓRIO DE SAÍDA POR GRUPO  {@DI} A {@DF}" x=0 y=5 w=190 h=6 size=11 bold align=center
text "DATA" x=0 y=11 w=20 h=4 bold
text "CÓDIGO" x=21 y=11 w=20 h=4 bold
text "PRODUTO" x=42 y=11 w=66 h=4 bold
text "QUANT." x=109 y=11 w=14 h=4 bold align=right
text "VENDA" x=124 y=11 w=22 h=4 bold align=right
text "CUSTO" x=147 y=11 w=22 h=4 bold align=right
text "RETORNO" x=170 y=11 w=20 h=4 bold
line x=0 y=15.5 w=190 h=0 pen=0.3

groupHeader field=GRUPO height=7
text "GRUPO: {GRUPO}" x=0 y=1 w=190 h=5 bold

detail height=5
field DATA x=0 y=0 w=20 h=5 title="Data"
field COD x=21 y=0 w=20 h=5 title="Código"
field PRODUTO x=42 y=0 w=66 h=5 title="Produto"
field QTDA x=109 y=0 w=14 h=5 align=right title="Quant."
field VENDA x=124 y=0 w=22 h=5 format=money align=right title="Venda"
field CUSTO x=147 y=0 w=22 h=5 format=money align=right title="Custo"
field RETORNO x=170 y=0 w=20 h=5 title="Retorno"

groupFooter field=GRUPO height=6
text "ITENS:" x=0 y=0.5 w=15 h=5 italic
count x=16 y=0.5 w=20 h=5 italic
