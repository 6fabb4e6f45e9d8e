# Customer history: the sales, orders and service orders of a customer in a period.
# Rows: X1 kind, X2 date, X3 number, X4 product or service, valor, X5 attended by.
# Named values: X10 the customer, DI and DF the period.
caption "Histórico do Cliente"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

reportHeader height=15
text "HISTÓRICO DO CLIENTE" x=0 y=0 w=190 h=6 size=12 bold align=center
text "CLIENTE: {@X10}" x=0 y=8 w=125 h=5 bold
text "PERÍODO: {@DI} A {@DF}" x=125 y=8 w=65 h=5 align=right

pageHeader height=7
text "TIPO" x=0 y=0 w=20 h=5 bold
text "DATA" x=21 y=0 w=18 h=5 bold
text "NÚMERO" x=40 y=0 w=15 h=5 bold
text "PRODUTO/SERVIÇO" x=56 y=0 w=80 h=5 bold
text "VALOR" x=137 y=0 w=22 h=5 bold align=right
text "ATENDIDO POR" x=161 y=0 w=29 h=5 bold
line x=0 y=6 w=190 h=0 pen=0.3

detail height=5
field X1 x=0 y=0 w=20 h=5 title="Tipo"
field X2 x=21 y=0 w=18 h=5 title="Data"
field X3 x=40 y=0 w=15 h=5 title="Número"
field X4 x=56 y=0 w=80 h=5 title="Produto/Serviço"
field valor x=137 y=0 w=22 h=5 align=right title="Valor"
field X5 x=161 y=0 w=29 h=5 title="Atendido por"

pageFooter height=6
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
