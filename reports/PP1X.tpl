# Exits of every group in a period, rows from RelaE_ESTO.
# Named values: DI, DF.
caption "Saídas por Grupo no Período"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "Página {page} de {pages}  {date}" x=130 y=0 w=60 h=4 align=right
text "RELATÓRIO DE SAÍDA POR GRUPO GERAL  {@DI} A {@DF}" x=0 y=5 w=190 h=6 size=11 bold align=center
text "GRUPO" x=0 y=11 w=24 h=4 bold
text "DATA" x=25 y=11 w=17 h=4 bold
text "CÓDIGO" x=43 y=11 w=20 h=4 bold
text "PRODUTO" x=64 y=11 w=50 h=4 bold
text "QUANT." x=115 y=11 w=14 h=4 bold align=right
text "VENDA" x=130 y=11 w=22 h=4 bold align=right
text "CUSTO" x=153 y=11 w=22 h=4 bold align=right
line x=0 y=15.5 w=190 h=0 pen=0.3

detail height=5
field GRUPO x=0 y=0 w=24 h=5 title="Grupo"
field DATA x=25 y=0 w=17 h=5 title="Data"
field COD x=43 y=0 w=20 h=5 title="Código"
field PRODUTO x=64 y=0 w=50 h=5 title="Produto"
field QTDA x=115 y=0 w=14 h=5 align=right title="Quant."
field VENDA x=130 y=0 w=22 h=5 format=money align=right title="Venda"
field CUSTO x=153 y=0 w=22 h=5 format=money align=right title="Custo"
