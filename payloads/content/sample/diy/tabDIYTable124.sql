CREATE TABLE tabDIYTable124 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F809 nvarchar(50) NULL,
	F810 float NULL,
	F811 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable124_ID on tabDIYTable124(ID,iOrd)
