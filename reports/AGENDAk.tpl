# The agenda search's list: the user's entries of a period, one line each.
# Rows (AGE5_AGE): Codigo ("1" in every row), DI, DF, GRUPO, A1 (the listed line).
# Named value NOME: the user. The period and group print once, above the lines.
caption "Agenda"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

pageHeader height=16
text "AGENDA" x=0 y=0 w=190 h=7 size=13 bold align=center
text "Usuário: {@NOME}" x=0 y=8 w=120 h=5 bold
text "Página {page} de {pages}" x=140 y=8 w=50 h=5 align=right
line x=0 y=14 w=190 h=0 pen=0.3

groupHeader field=Codigo height=9
text "Período: {DI} a {DF}" x=0 y=1 w=120 h=5
field GRUPO x=120 y=1 w=70 h=5 align=right
line x=0 y=7 w=190 h=0 pen=0.1

detail height=5
field A1 x=0 y=0 w=190 h=5 wrap title=Agendamentos

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.2
text "TOTAL:" x=140 y=2 w=25 h=5 bold align=right
count x=165 y=2 w=25 h=5 bold align=right
