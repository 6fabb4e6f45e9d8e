# Every service order of the live order table, for the spreadsheet.
caption "Relatório de O.S. Geral"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8

pageHeader height=10
text "RELATÓRIO DE O.S. GERAL" x=0 y=0 w=277 h=6 size=11 bold align=center

detail height=5
field CODIGO x=0 y=0 w=16 h=5 title="Número"
field O2 x=17 y=0 w=20 h=5 title="Abertura"
field O12 x=38 y=0 w=20 h=5 title="Fechamento"
field O1 x=59 y=0 w=60 h=5 title="Cliente"
field O4 x=120 y=0 w=25 h=5 title="Telefone"
field O13 x=146 y=0 w=30 h=5 title="Equipamento"
field O15 x=177 y=0 w=30 h=5 title="Série"
field O21 x=208 y=0 w=30 h=5 title="Posição"
field V4 x=239 y=0 w=38 h=5 format=money align=right title="Total"
