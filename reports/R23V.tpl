# List of the simplified service orders of a period (rela14_rela14): one row per
# listed order with its entry and closing dates, number, customer, total, position
# and attendant; DI and DF the period.
caption "Ordens de Serviço"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=9

pageHeader height=20
text "ORDENS DE SERVIÇO" x=0 y=0 w=277 h=7 size=13 bold align=center
text "Período: {DI} a {DF}" x=0 y=8 w=150 h=5
text "Página {page} de {pages}" x=200 y=8 w=77 h=5 align=right
text "Abertura" x=0 y=14 w=25 h=5 bold
text "Fechamento" x=26 y=14 w=25 h=5 bold
text "Número" x=52 y=14 w=20 h=5 bold
text "Cliente" x=73 y=14 w=80 h=5 bold
text "Valor" x=154 y=14 w=28 h=5 bold align=right
text "Posição" x=185 y=14 w=45 h=5 bold
text "Atendido por" x=231 y=14 w=46 h=5 bold

detail height=5
field x1 x=0 y=0 w=25 h=5 title=Abertura
field x2 x=26 y=0 w=25 h=5 title=Fechamento
field x3 x=52 y=0 w=20 h=5 title=Numero
field x4 x=73 y=0 w=80 h=5 title=Cliente
field valor x=154 y=0 w=28 h=5 align=right title=Valor
field x5 x=185 y=0 w=45 h=5 title=Posicao
field x6 x=231 y=0 w=46 h=5 title=Atendido

reportFooter height=8
line x=0 y=1 w=277 h=0 pen=0.2
text "TOTAL:" x=120 y=2 w=34 h=5 bold align=right
sum valor x=154 y=2 w=28 h=5 bold align=right
