# Plan totals of one main group (PP_PP): PLANO the cost centre, VALOR its total.
caption "Pedido de Compra"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

pageHeader height=26
text "{NOME}" x=0 y=0 w=190 h=6 size=12 bold align=center
text "TOTAIS POR PLANO DE CONTAS - {TIPO}" x=0 y=7 w=190 h=5 bold align=center
text "Grupo principal: {GRUPO}    Vencimento de {DI} a {DF}" x=0 y=13 w=190 h=5 align=center
text "PLANO" x=0 y=20 w=150 h=5 bold
text "TOTAL" x=151 y=20 w=39 h=5 bold align=right
line x=0 y=25 w=190 h=0 pen=0.3

detail height=5
field PLANO x=0 y=0 w=150 h=5 title="Plano"
field VALOR x=151 y=0 w=39 h=5 align=right title="Total"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL DO GRUPO:" x=100 y=2 w=50 h=5 bold
sum VALOR x=151 y=2 w=39 h=5 align=right bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
