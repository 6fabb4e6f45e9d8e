# The back page of the printed service order: the conditions of the service.
# Prints whatever IMPEOS2_IMPEOS2 holds; only its document text is used.
caption "Verso da Ordem de Serviço"
page size=A4 orientation=portrait margin=15
font family="Liberation Sans" size=9
pageHeader height=10
text "CONDIÇÕES GERAIS DE PRESTAÇÃO DE SERVIÇO" x=0 y=0 w=180 h=6 size=12 bold align=center
detail height=60
field A2 x=0 y=0 w=180 h=58 wrap
