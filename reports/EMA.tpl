# E-mail list of the customers of one classification.
# Rows: NOME name, APELIDO nickname, TIPO e-mail address, T "CLASSIFICAÇÃO: ".
caption "Lista de E-mail de Clientes"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

reportHeader height=10
text "LISTA DE E-MAIL DE CLIENTES" x=0 y=0 w=190 h=6 size=12 bold align=center

pageHeader height=7
text "NOME / RAZÃO SOCIAL" x=0 y=0 w=75 h=5 bold
text "APELIDO / NOME FANTASIA" x=76 y=0 w=50 h=5 bold
text "E-MAIL" x=127 y=0 w=63 h=5 bold
line x=0 y=6 w=190 h=0 pen=0.3

detail height=5
field NOME x=0 y=0 w=75 h=5 title="Nome"
field APELIDO x=76 y=0 w=50 h=5 title="Apelido"
field TIPO x=127 y=0 w=63 h=5 title="E-mail"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL DE CLIENTES:" x=0 y=2 w=35 h=5 bold
count x=36 y=2 w=20 h=5 bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
