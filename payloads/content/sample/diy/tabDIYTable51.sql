CREATE TABLE tabDIYTable51 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F423 nvarchar(50) NULL,
	F424 float NULL,
	F425 float NULL
)

Create CLUSTERED Index tabDIYTable51_ID on tabDIYTable51(ID,iOrd)
