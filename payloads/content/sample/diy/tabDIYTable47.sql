CREATE TABLE tabDIYTable47 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F403 varchar(30) NULL,
	F404 float NULL,
	F405 float NULL
)

Create CLUSTERED Index tabDIYTable47_ID on tabDIYTable47(ID,iOrd)
