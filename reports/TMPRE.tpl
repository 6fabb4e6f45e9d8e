# The financial part of the income statement (TMP12_a1): a section row holds only
# X2; bill rows X1 date, X2 history, X4 value; every bill row repeats the figures.
caption "Demonstrativo de Resultados - Financeiro"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=16
text "DEMONSTRATIVO DE RESULTADOS - FINANCEIRO" x=0 y=0 w=190 h=6 size=12 bold align=center
text "Período: {DI} a {DF}" x=0 y=7 w=190 h=5 align=center
line x=0 y=14 w=190 h=0 pen=0.3

detail height=5
field X1 x=0 y=0 w=25 h=5 title="Data"
field X2 x=26 y=0 w=130 h=5 title="Histórico"
field X4 x=157 y=0 w=33 h=5 align=right title="Valor"

reportFooter height=30
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL DE CONTAS PAGAS: {X7}" x=0 y=3 w=190 h=5 bold
text "TOTAL DE CONTAS RECEBIDAS: {X8}" x=0 y=8 w=190 h=5 bold
text "RESULTADO: {A1}" x=0 y=13 w=190 h=5 bold
text "SALDO EM CAIXA: {X5}" x=0 y=18 w=190 h=5
text "SALDO EM BANCOS: {X6}" x=0 y=23 w=190 h=5

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
